/*
 * Counts the pulses asked for and hands each, with its length clamped, to the installed handler.
 */
#include "engine/core/Haptics.h"

#include <algorithm>

namespace lumette {

namespace {
struct HapticsState {
    std::function<void(int)> handler;
    int count = 0;
};
// Created on first use, so a handler can be set even during static initialisation.
HapticsState& H() {
    static HapticsState state;
    return state;
}
}  // namespace

void Haptics::Pulse(int milliseconds) {
    auto& h = H();
    ++h.count;
    if (h.handler) h.handler(std::clamp(milliseconds, 1, kMaxPulseMs));
}

void Haptics::SetHandler(std::function<void(int)> handler) {
    H().handler = std::move(handler);
}
int Haptics::pulseCount() {
    return H().count;
}
void Haptics::ResetCount() {
    H().count = 0;
}

}  // namespace lumette
