// Scene-object helpers of CoreUtils: pictures, texts, children, copies of templates, clips and the probes.

#include <algorithm>
#include <regex>

#include <nlohmann/json.hpp>

#include "data/download/connectivity_probe.h"
#include "platform/content/resources.h"
#include "platform/net/http.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "ui/tools/core_utils.h"

namespace gb {

SpriteRef CoreUtils::LoadSprite(std::string_view pathName) {
    return Sprites::find(pathName);
}

std::vector<SpriteRef> CoreUtils::LoadListSprite(std::string_view path) {
    std::vector<SpriteRef> found;
    const auto file = Sprites::folder() / (std::string(path) + ".json");
    if (!std::filesystem::exists(file)) return found;
    const auto text = Resources::read_file(file);
    if (!text) return found;
    const auto atlas = nlohmann::json::parse(*text, nullptr, false);
    if (!atlas.is_object() || !atlas.contains("pictures") || !atlas["pictures"].is_object()) return found;
    for (const auto& [name, picture] : atlas["pictures"].items())
        if (auto sprite = Sprites::find(std::string(path) + "/" + name)) found.push_back(sprite);
    return found;
}

void CoreUtils::SetText(Object* obj, std::string txt) {
    if (!obj || obj->child_count() == 0) return;
    if (auto* text = obj->child(0).get<Text>()) text->set_text(std::move(txt));
}

std::vector<Object*> CoreUtils::getChildren(const Object& parent, bool recursive) {
    std::vector<Object*> found;
    for (Object* child : parent.children()) {
        found.push_back(child);
        if (!recursive) continue;
        for (Object* below : getChildren(*child, true)) found.push_back(below);
    }
    return found;
}

Routine CoreUtils::InsObject(float t, std::string templateName, glm::vec3 point, float time) {
    co_await seconds(t);
    Object& copy = Templates::instantiate(templateName);
    copy.set_position(point);
    copy.set_rotation(0);
    Object::destroy(copy, time);
}

void CoreUtils::SetActiveObject(Object* obj, bool isActive) {
    if (obj) obj->set_active(isActive);
}

void CoreUtils::SetParent(Object* child, Object* parent) {
    if (child && parent) child->set_parent(parent);
}

void CoreUtils::Parent(Object& objParent, Object& objChild) {
    objChild.set_parent(&objParent);
}

Object& CoreUtils::InstantiateAt(std::string_view templateName, float posX, float posY) {
    Object& copy = Templates::instantiate(templateName);
    copy.set_position(glm::vec3(posX, posY, 0));
    copy.set_rotation(0);
    return copy;
}

Object& CoreUtils::CreateObjectFromResource(std::string_view path, glm::vec3 pos) {
    Object& copy = Templates::instantiate(path);
    copy.set_position(pos);
    return copy;
}

bool CoreUtils::CheckAudioClip(const AudioClip& clip, const std::vector<AudioClip>& clips) {
    if (!clip) return false;
    return std::ranges::any_of(clips, [&](const AudioClip& one) { return one && one.name() == clip.name(); });
}

bool CoreUtils::IsValidEmail(std::string_view email) {
    static const std::regex pattern(
        R"(^[\w!#$%&'*+\-/=?^_`{|}~]+(\.[\w!#$%&'*+\-/=?^_`{|}~]+)*@((([\w-]+\.)+[a-zA-Z]{2,4})|(\d{1,3}(\.\d{1,3}){3}))$)");
    return std::regex_match(email.begin(), email.end(), pattern);
}

HttpCall CoreUtils::IsConnection(std::function<void(bool)> on_result) {
    const std::string address = ProbeAddress();
    if (address.empty()) {
        if (on_result) on_result(false);
        return {};
    }
    return Http::send({.url = address, .timeout = 10}, [on_result = std::move(on_result)](const HttpReply& reply) {
        if (on_result) on_result(reply.ok());
    });
}

}  // namespace gb
