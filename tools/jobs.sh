#!/usr/bin/env bash
# Prints how many compile jobs this machine can take now: one per core, but no more than one per
# 1.5 GB of available memory (a sanitizer or optimised compile of the engine takes about a gigabyte).
cores="$(nproc)"
avail_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
by_memory=$((avail_kb / 1500000))
jobs=$((by_memory < cores ? by_memory : cores))
echo $((jobs < 1 ? 1 : jobs))
