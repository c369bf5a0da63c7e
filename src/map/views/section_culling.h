#pragma once
// Keeps only the map sections near the view active, so that a frame draws and lays out a few worlds rather than
// all 121. Sections are the content's children named "World" and a number, stacked from the bottom. The pictures of
// the sections a few beyond the live ones are decoded ahead on the picture workers, so that a scroll into a world
// theme not yet shown finds its atlas read. A section's level buttons are built as it first goes live.

#include <vector>

#include "platform/core/component.h"

namespace gb {

class LevelManager;
class RectTransform;

class SectionCulling : public Component {
public:
    static constexpr float kMargin = 400;         // canvas units kept live beyond each edge of the view
    static constexpr int kReadAheadSections = 1;  // beyond each end of the live ones

    void Watch(Object& viewport, Object& content, LevelManager& levels);

protected:
    void late_update() override;

private:
    void read_ahead(int first, int last);

    Ref<RectTransform> m_viewport, m_content;
    Ref<LevelManager> m_levels;
    std::vector<Ref<Object>> m_sections;
    int m_first = -1, m_last = -1;
};

}  // namespace gb
