#pragma once
// Keeps only the map sections near the view active, so that a frame draws and lays out a few worlds rather than
// all 121. Sections are the content's children named "World" and a number, stacked from the bottom.

#include <vector>

#include "platform/core/component.h"

namespace gb {

class RectTransform;

class SectionCulling : public Component {
public:
    static constexpr float kMargin = 400;  // canvas units kept live beyond each edge of the view

    void Watch(Object& viewport, Object& content);

protected:
    void late_update() override;

private:
    Ref<RectTransform> m_viewport, m_content;
    std::vector<Ref<Object>> m_sections;
    int m_first = -1, m_last = -1;
};

}  // namespace gb
