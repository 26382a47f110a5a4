#pragma once
// What the page can ask the running game (window.lumette.state()): where the heroine is on her track and
// what the coin counter shows, as one JSON object. The browser test reads it; so can a person in the
// console. It only reads.
#include <string>

namespace lumette {
class World;

// {"frame", "scene", "heroine": {"percent", "lateral", "moving"} or null,
//  "input": {"screen": [w, h], "touches", "held", "position": [x, y]}, "coins", "coinLabel" or null,
//  "haptics": pulses asked of the device so far, "video": {"playing", "placement"} (the stand-in video) or
//  null, "store": {"open", "button", "close", "tabs": [{"category", "at"}], "items" of the shown tab:
//            [{"id", "owned", "selected", "method", "price", "at"}], "active": {category: item}} or null,
//  "home": {"button", "open", "done", "heroine": [x, y], "spots": [{"id", "price", "paid", "at", "inside"}],
//           "pieces": {id: version shown}, "upgrade": {"no": [x, y]} while a video upgrade is offered, else
//           null} or null}
// Input positions are the engine's: drawing-buffer pixels from the bottom-left.
std::string StateJson(World& world, int frame);

}  // namespace lumette
