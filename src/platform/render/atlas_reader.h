#pragma once
// Reading a baked atlas up to, but not including, its texture: the description checked against its image, and the
// image decoded and bled. It may run on any thread; the texture is made on the main thread (see Sprites).

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/render/atlas.h"
#include "platform/render/bitmap.h"

namespace gb {

struct DecodedAtlas {
    bool exists = false;  // its description is there
    AtlasDescription description;
    std::optional<Bitmap> image;  // bled, ready to upload; none on a fault
    std::string error;            // a fault of the description, naming its file
};

// `<folder>/<atlas>.json` and its PNG. A quiet read never logs, so that it may run off the main thread: a picture
// that would not decode leaves `image` empty with no `error`, to be read again where its log line may be written.
DecodedAtlas read_atlas(const std::filesystem::path& folder, const std::string& atlas, bool quiet);

// One worker thread that reads atlases quietly in the order asked, so that reading ahead takes one core at most.
// A result nobody waits for any more is dropped when done; the destructor finishes the read under way only.
class AtlasReader {
public:
    ~AtlasReader();
    std::future<DecodedAtlas> submit(std::filesystem::path folder, std::string atlas);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<DecodedAtlas()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;  // started by the first submit
};

}  // namespace gb
