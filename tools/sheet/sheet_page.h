#pragma once
// One contact sheet laid out in page pixels (from the top left) and drawn by the real renderer: pictures and
// skeletons in the world, labels on a canvas the size of the page. Lives from construction to write(); the objects
// it made are destroyed with it.

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/color.h"

namespace gb {

class HeadlessApp;
class Object;

namespace sheet {

inline constexpr Color kPage = Color::bytes(0x8e, 0x96, 0xa3);
inline constexpr Color kCellColor = Color::bytes(0xa9, 0xb1, 0xbd);
inline constexpr Color kInk = Color::bytes(0x16, 0x20, 0x30);

class SheetPage {
public:
    SheetPage(HeadlessApp& app, glm::ivec2 size);
    ~SheetPage();
    SheetPage(const SheetPage&) = delete;
    SheetPage& operator=(const SheetPage&) = delete;

    // A world object whose origin stands at the page point, drawn at `scale` design pixels a page pixel.
    Object& place(const std::string& name, glm::vec2 at, float scale = 1);
    // A flat rectangle under everything, for cells.
    void panel(glm::vec2 top_left, glm::vec2 size, Color color = kCellColor);
    // Text in a box, left aligned and shrunk to fit.
    void label(const std::string& text, glm::vec2 top_left, glm::vec2 size, int font_size = 18);

    // Draws and writes the page; false after a log line when it cannot.
    bool write(const std::filesystem::path& png);

private:
    HeadlessApp& m_app;
    glm::ivec2 m_size;
    Object* m_world = nullptr;
    Object* m_canvas = nullptr;
};

}  // namespace sheet
}  // namespace gb
