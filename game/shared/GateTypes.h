/*
 * Gives each gate setting a scoped enum with explicit integer values, then pairs those values with
 * text through LUMETTE_ENUM_NAMES. The enums sit inside the namespace and the name tables follow
 * it at global scope, which is why each table row spells out its type in full. Enum and table are
 * separate hand-written lists and have to change together. What zero means differs from enum to
 * enum: none in some, a working value in others.
 */
#pragma once
// What a gate changes, how, and how it is shown; the choice record's small enums.
#include "engine/core/Reflect.h"

namespace lumette {

// The numbers run from 0 to 17 without a gap, so a new kind can take 18 and leave the rest as they
// are. The mix of upper and lower case is repeated in the text table, so a change of case here
// without one there leaves name and text apart.
enum class GateType : int {
    none = 0,
    head = 1,
    neck = 2,
    hands = 3,
    arms = 4,
    torso_select = 5,
    skin = 6,
    legs = 7,
    BODY_PART_SELECT = 8,
    key_item = 9,
    mount = 10,
    MOUNT_PART_SELECT = 11,
    MOUNT_SKIN_COLOR_SELECT = 12,
    WATER = 13,
    MONEY = 14,
    SHAVER = 15,
    ears = 16,
    COMPLETE_OUTFIT = 17,
};

// none is -1 and add is 0, so a value-initialised GateProcess{} is add. A field that starts
// without a process has to say none outright, and code that indexes an array by this value has to
// deal with -1 first.
enum class GateProcess : int { none = -1, add = 0, multiply = 1, subtract = 2, divide = 3, set = 4 };

// Blue and green count as good, red and gold as not good.
enum class GateColor : int { blue = 0, red = 1, green = 2, gold = 3 };

// Zero is normal here and none is the last value, 5, so a test for none has to compare with the
// enumerator rather than with zero.
enum class GateDisplayMode : int {
    normal = 0,
    main_image_only = 1,
    main_image_and_title_bar_with_text = 2,
    main_image_and_main_text_only = 3,
    main_text_only = 4,
    none = 5,
};

// In this enum and the next, zero does mean none, so a value-initialised one starts out empty.
enum class ChoiceStatus : int { none = 0, complete = 1, pairing_complete = 2 };
enum class ChoiceCategoryType : int { none = 0, mini_game = 1 };
// There is no none here; a value-initialised EnvironmentType{} is normal.
enum class EnvironmentType : int { normal = 0, water = 1 };

}  // namespace lumette

// The text repeats each enumerator letter for letter, case included. A value added to the enum
// does not appear here by itself; it needs its own row.
LUMETTE_ENUM_NAMES(lumette::GateType,
                   {{lumette::GateType::none, "none"},
                    {lumette::GateType::head, "head"},
                    {lumette::GateType::neck, "neck"},
                    {lumette::GateType::hands, "hands"},
                    {lumette::GateType::arms, "arms"},
                    {lumette::GateType::torso_select, "torso_select"},
                    {lumette::GateType::skin, "skin"},
                    {lumette::GateType::legs, "legs"},
                    {lumette::GateType::BODY_PART_SELECT, "BODY_PART_SELECT"},
                    {lumette::GateType::key_item, "key_item"},
                    {lumette::GateType::mount, "mount"},
                    {lumette::GateType::MOUNT_PART_SELECT, "MOUNT_PART_SELECT"},
                    {lumette::GateType::MOUNT_SKIN_COLOR_SELECT, "MOUNT_SKIN_COLOR_SELECT"},
                    {lumette::GateType::WATER, "WATER"},
                    {lumette::GateType::MONEY, "MONEY"},
                    {lumette::GateType::SHAVER, "SHAVER"},
                    {lumette::GateType::ears, "ears"},
                    {lumette::GateType::COMPLETE_OUTFIT, "COMPLETE_OUTFIT"}});
// Each row carries the value itself, so its place in the list says nothing about its number: none
// is the first row and stands for -1.
LUMETTE_ENUM_NAMES(lumette::GateProcess, {{lumette::GateProcess::none, "none"},
                                          {lumette::GateProcess::add, "add"},
                                          {lumette::GateProcess::multiply, "multiply"},
                                          {lumette::GateProcess::subtract, "subtract"},
                                          {lumette::GateProcess::divide, "divide"},
                                          {lumette::GateProcess::set, "set"}});
LUMETTE_ENUM_NAMES(lumette::GateColor, {{lumette::GateColor::blue, "blue"},
                                        {lumette::GateColor::red, "red"},
                                        {lumette::GateColor::green, "green"},
                                        {lumette::GateColor::gold, "gold"}});
LUMETTE_ENUM_NAMES(lumette::GateDisplayMode, {{lumette::GateDisplayMode::normal, "normal"},
                                              {lumette::GateDisplayMode::main_image_only, "main_image_only"},
                                              {lumette::GateDisplayMode::main_image_and_title_bar_with_text,
                                               "main_image_and_title_bar_with_text"},
                                              {lumette::GateDisplayMode::main_image_and_main_text_only,
                                               "main_image_and_main_text_only"},
                                              {lumette::GateDisplayMode::main_text_only, "main_text_only"},
                                              {lumette::GateDisplayMode::none, "none"}});
// The text "none" occurs in five of the tables here, so text alone does not tell which enum it
// belongs to; a reader has to know the type beforehand.
LUMETTE_ENUM_NAMES(lumette::ChoiceStatus, {{lumette::ChoiceStatus::none, "none"},
                                           {lumette::ChoiceStatus::complete, "complete"},
                                           {lumette::ChoiceStatus::pairing_complete, "pairing_complete"}});
LUMETTE_ENUM_NAMES(lumette::ChoiceCategoryType, {{lumette::ChoiceCategoryType::none, "none"},
                                                 {lumette::ChoiceCategoryType::mini_game, "mini_game"}});
LUMETTE_ENUM_NAMES(lumette::EnvironmentType, {{lumette::EnvironmentType::normal, "normal"},
                                              {lumette::EnvironmentType::water, "water"}});
