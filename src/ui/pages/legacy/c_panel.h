#pragma once
// One panel of a page switcher: shows and hides itself with its own clips, stepped by hand in real time so that
// it moves while the game is paused. While a clip runs the panel lets touches through.

#include <map>
#include <memory>
#include <string>

#include "platform/core/component.h"

namespace gb {

struct AnimationClip;

class CPanel : public Component {
public:
    std::string show, hide;                                             // clip names; empty for none
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;  // the panel's clips, by name
    std::string currentClip;                                            // empty while idle
    static inline int uiAnimation = 0;                                  // panel clips running

    void SetActive(bool on);

protected:
    void update() override;

private:
    void step();
    void play(const std::string& clip);
    void take_touches(bool takes);
    const AnimationClip* clip(const std::string& name) const;

    float m_time = 0;
    bool m_counted = false;
};

}  // namespace gb
