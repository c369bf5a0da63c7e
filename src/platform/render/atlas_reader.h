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
#include <vector>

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
// The bytes of the atlas's decoded image, from its description and the image file's header, without decoding it;
// none when either cannot be read.
std::optional<size_t> atlas_image_bytes(const std::filesystem::path& folder, const std::string& atlas);

// Two worker threads that read atlases quietly in the order asked: reading ahead takes two cores at most, and a map
// that is flung at once still finds the nearest themes read. A result nobody waits for any more is dropped when
// done; the destructor finishes only the reads under way.
class AtlasReader {
public:
    static constexpr int kThreads = 2;

    ~AtlasReader();
    std::future<DecodedAtlas> submit(std::filesystem::path folder, std::string atlas);
    // Takes back a read that no worker has begun, whose future then holds no result; false once one has begun it.
    bool withdraw(const std::string& atlas);

private:
    struct Task {
        std::string atlas;
        std::packaged_task<DecodedAtlas()> read;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;  // started by the first submit
};

}  // namespace gb
