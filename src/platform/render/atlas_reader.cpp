/*
 * Loads an atlas from its JSON description and the image beside it, either directly or on a small
 * pool of threads. submit() queues a read and hands back a future, run() is the loop in which each
 * thread takes reads from the front of the queue, and withdraw() removes one that has not been
 * started. The queue and the stop flag are shared under one mutex, while the reading itself runs
 * outside it.
 */
#include "platform/render/atlas_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <SDL.h>

namespace gb {

namespace {
std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}
}  // namespace

// The result tells its cases apart: exists is false without a description file; error is set when
// the description can't be read, is faulty or does not fit the image; and an image that fails to
// load leaves image empty with no error text here.
DecodedAtlas read_atlas(const std::filesystem::path& folder, const std::string& atlas, bool quiet) {
    DecodedAtlas made;
    const std::filesystem::path json_path = folder / (atlas + ".json");
    if (!std::filesystem::exists(json_path)) return made;
    made.exists = true;
    auto text = read_file(json_path);
    if (!text) {
        made.error = json_path.string() + ": cannot read the atlas";
        return made;
    }
    made.description = parse_atlas(atlas, *text);
    if (!made.description.error.empty()) {
        made.error = json_path.string() + ": " + made.description.error;
        return made;
    }
    const std::filesystem::path image = json_path.parent_path() / made.description.image;
    made.image = quiet ? Bitmap::load_quietly(image) : Bitmap::load(image);
    if (!made.image) return made;
    // This also fills in the sprites' texture coordinates, so it is needed even for a sound atlas.
    if (!made.description.fit(made.image->size)) {
        made.error = json_path.string() + ": " + made.description.error;
        made.image.reset();
        return made;
    }
    // Baked atlases come bled, which halves their reading; others are bled here.
    if (!made.description.bled) bleed_transparent(*made.image);
    return made;
}

std::optional<size_t> atlas_image_bytes(const std::filesystem::path& folder, const std::string& atlas) {
    const std::filesystem::path json_path = folder / (atlas + ".json");
    auto text = read_file(json_path);
    if (!text) return std::nullopt;
    const AtlasDescription description = parse_atlas(atlas, *text);
    if (!description.error.empty()) return std::nullopt;
    const auto size = Bitmap::read_size(json_path.parent_path() / description.image);
    if (!size) return std::nullopt;
    // Four bytes a texel: 512x256 gives 524288. The cast comes first so that the product is worked
    // out in size_t. The rectangles are not checked here, so a size may come back for an atlas
    // that read_atlas() refuses.
    return static_cast<size_t>(size->x) * size->y * 4;
}

// Reads already running are finished, as join waits for them; queued ones are dropped, and their
// futures then throw broken_promise.
AtlasReader::~AtlasReader() {
    {
        std::scoped_lock lock(m_mutex);
        // Set under the mutex, or a thread that had just checked the flag and was about to sleep
        // could miss the wake-up.
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

std::future<DecodedAtlas> AtlasReader::submit(std::filesystem::path folder, std::string atlas) {
    // The name is copied into the task because the original is moved into the queue entry, where
    // withdraw() looks for it.
    std::packaged_task<DecodedAtlas()> task(
        [folder = std::move(folder), atlas] { return read_atlas(folder, atlas, true); });
    std::future<DecodedAtlas> result = task.get_future();
    {
        std::scoped_lock lock(m_mutex);
        // The threads start with the first submit; a new one waits in run() for the mutex until
        // this block ends.
        m_tasks.push_back({std::move(atlas), std::move(task)});
        while (m_threads.size() < kThreads) m_threads.emplace_back([this] { run(); });
    }
    m_wake.notify_one();
    return result;
}

// Takes out the first queued read of that name. False means that none is queued, perhaps because a
// thread has already taken it. The future of a withdrawn read throws broken_promise, so its holder
// should not wait for a result.
bool AtlasReader::withdraw(const std::string& atlas) {
    std::scoped_lock lock(m_mutex);
    auto queued = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const Task& task) { return task.atlas == atlas; });
    if (queued == m_tasks.end()) return false;
    m_tasks.erase(queued);
    return true;
}

void AtlasReader::run() {
    for (;;) {
        std::packaged_task<DecodedAtlas()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            // Checked before the queue, so stopping does not wait for the reads still in it.
            if (m_stopping) {
                // A picture that failed to decode left its error text in this thread's own store, which the library
                // frees only for threads of its own making.
                SDL_TLSCleanup();
                return;
            }
            task = std::move(m_tasks.front().read);
            m_tasks.pop_front();
        }
        // Runs without the lock, so other threads can take work meanwhile. An exception from the
        // read is kept in the future and does not end the thread.
        task();
    }
}

}  // namespace gb
