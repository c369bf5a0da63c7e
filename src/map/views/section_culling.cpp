/*
 * Switches map sections on and off by where the view stands over the content. Watch must come
 * first: it gathers the sections and turns them all off. late_update then finds the range of
 * indexes the view touches, and only when that range changes does it switch sections and read the
 * neighbours' pictures ahead.
 */
#include "map/views/section_culling.h"

#include <algorithm>
#include <cmath>

#include "map/level_manager.h"
#include "map/views/section_picture.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/rect_transform.h"

namespace gb {

void SectionCulling::Watch(Object& viewport, Object& content, LevelManager& levels) {
    m_viewport = Ref<RectTransform>(*viewport.get<RectTransform>());
    m_levels = Ref<LevelManager>(levels);
    m_content = Ref<RectTransform>(*content.get<RectTransform>());
    m_sections.clear();
    for (size_t i = 0; i < content.child_count(); ++i)
        if (content.child(i).name().starts_with("World")) m_sections.emplace_back(content.child(i));
    for (auto& section : m_sections) section->set_active(false);
}

void SectionCulling::late_update() {
    if (!m_viewport || !m_content || m_sections.empty()) return;
    // The content moves down as the view climbs, hence the minus sign. With the content at y -1000
    // and a view 1280 high, bottom is 600 and top 2680.
    const float bottom = -m_content->anchored_position().y - kMargin;
    const float top = bottom + m_viewport->size().y + 2 * kMargin;
    const int last_index = static_cast<int>(m_sections.size()) - 1;
    // The clamp keeps an end section live when the view is dragged past either end of the map.
    const int first = std::clamp(static_cast<int>(std::floor(bottom / LevelManager::kSizeMap)), 0, last_index);
    const int last = std::clamp(static_cast<int>(std::floor(top / LevelManager::kSizeMap)), 0, last_index);
    if (first == m_first && last == m_last) return;
    for (int i = 0; i <= last_index; ++i) {
        const bool live = i >= first && i <= last;
        if (m_sections[i]->active_self() == live) continue;
        // Index 0 is world 1, so the children must be stacked in world order. The buttons are
        // built before the section is activated.
        if (live && m_levels) m_levels->BuildWorld(i + 1);
        m_sections[i]->set_active(live);
    }
    m_first = first;
    m_last = last;
    read_ahead(first, last);
}

void SectionCulling::read_ahead(int first, int last) {
    const int last_index = static_cast<int>(m_sections.size()) - 1;
    for (int i = std::max(0, first - kReadAheadSections); i <= std::min(last_index, last + kReadAheadSections); ++i) {
        if (i >= first && i <= last) continue;
        if (!m_sections[i]) continue;
        for (SectionPicture* part : m_sections[i]->get_all_in_children<SectionPicture>(true))
            Sprites::read_ahead(part->picture);
    }
}

}  // namespace gb
