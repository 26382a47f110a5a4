// The conversation portraits are pictures in the icon atlas: each one's cell holds a drawn character,
// not an empty or flat square, and no two speakers share a picture.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/PictureNames.h"
#include "render/Capture.h"

namespace lumette {
namespace {

// What one atlas cell holds, reduced to the measures the test needs: how much is drawn, how varied
// it is, and the raw bytes for comparing cells.
struct Cell {
    int opaque = 0;
    std::set<std::tuple<int, int, int>> colours;  // coarse colours of its opaque pixels
    std::vector<uint8_t> pixels;
};

Cell ReadCell(const render::RgbaImage& atlas, const IconAtlasIndex& index, int cell) {
    Cell out;
    // Cells are numbered row by row from the top left. With 8 columns of 64 pixels, cell 10 starts
    // at x = 2 * 64 = 128 and y = 1 * 64 = 64.
    const int size = index.cell(), x0 = cell % index.columns() * size, y0 = cell / index.columns() * size;
    for (int y = y0; y < y0 + size && y < atlas.height; ++y)
        for (int x = x0; x < x0 + size && x < atlas.width; ++x) {
            const uint8_t* p = &atlas.pixels[(static_cast<size_t>(y) * atlas.width + x) * 4];
            // Bytes are kept before the alpha test, so see-through pixels also count when two
            // cells are compared.
            out.pixels.insert(out.pixels.end(), p, p + 4);
            if (p[3] < 128) continue;
            ++out.opaque;
            // Dividing by 32 leaves 8 steps per channel, so slight shading or compression noise
            // does not pass for a new colour.
            out.colours.insert({p[0] / 32, p[1] / 32, p[2] / 32});
        }
    return out;
}

TEST(PortraitPictures, EachSpeakersPortraitIsADrawnPictureOfItsOwn) {
    const std::string root = LUMETTE_CONTENT_DIR;
    std::ifstream file(root + "/" + kIconAtlasIndexFile);
    ASSERT_TRUE(file) << kIconAtlasIndexFile;
    std::stringstream text;
    text << file.rdbuf();
    IconAtlasIndex index;
    std::string error;
    ASSERT_TRUE(index.Parse(text.str(), error)) << error;
    render::RgbaImage atlas;
    ASSERT_TRUE(render::ReadPng(root + "/" + kIconAtlasImageFile, atlas));

    std::vector<std::vector<uint8_t>> seen;
    for (const char* name : {"portrait_little_girl", "portrait_girl", "portrait_boy"}) {
        int cell = index.Find(name);
        // Stops the test here, as a negative cell would make ReadCell index outside the atlas.
        ASSERT_GE(cell, 0) << name << " is not in the atlas: the conversation would show an empty panel";
        Cell picture = ReadCell(atlas, index, cell);
        // With a cell of 64 the area is 4096, so more than 819 pixels must be opaque.
        const int area = index.cell() * index.cell();
        EXPECT_GT(picture.opaque, area / 5) << name << ": the cell is nearly empty";
        EXPECT_GE(picture.colours.size(), 8u) << name << ": the cell is nearly one flat colour";
        for (const auto& other : seen)
            EXPECT_NE(picture.pixels, other) << name << " repeats another portrait";
        // Added after the comparison, so a portrait is never compared with itself; only
        // byte-for-byte equal cells count as repeats.
        seen.push_back(picture.pixels);
    }
}

}  // namespace
}  // namespace lumette
