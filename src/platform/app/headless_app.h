#pragma once
// The game without a window: frames advance exactly 1/60 s each, as fast as the machine goes, and a frame is drawn
// (into memory) only when asked for. The driver and the scenario tests run on it.

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/render/bitmap.h"

namespace gb {

class SdlDevice;

struct HeadlessOptions {
    glm::ivec2 size{720, 1280};  // the screen, pixels
};

class HeadlessApp {
public:
    static constexpr float kStep = 1.0f / 60;

    explicit HeadlessApp(HeadlessOptions options = {});
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Runs whole frames of kStep, drawing none.
    void step(int frames = 1);
    // Draws the scene as it stands, without advancing time.
    std::optional<Bitmap> draw();
    // Draws and writes the frame as PNG; false (and a log line) when it cannot be written.
    bool shot(const std::filesystem::path& png);
    // As closing the window: background, disable and destroy steps, then Save.
    void quit();

    glm::ivec2 size() const;
    void resize(glm::ivec2 size);

private:
    SdlDevice* m_device = nullptr;  // owned by Graphics
    bool m_quit = false;
};

}  // namespace gb
