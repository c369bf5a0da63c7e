#pragma once
// The game's small shared helpers: lenient parsers that never fail, number and text formats, weighted rolls, bot
// names, geometry and scene-object helpers. All static; the random draws use the gameplay stream.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"

namespace gb {

class Object;
class Camera;
class RectTransform;
class HttpCall;

class CoreUtils {
public:
    // The plane in which GetAngleFromTwoPosition measures.
    enum class AXIS { X_AND_Y = 0, X_AND_Z = 1 };

    // Parsers: surrounding white space is removed, and any failure gives 0 or false.
    static int GetInt(std::string_view num);
    static bool IsInt(std::string_view num);
    static int64_t GetLong(std::string_view num);
    // A point for decimals on every machine; "," is read as a digit-group separator.
    static float GetFloat(std::string_view f);
    static bool IsFloat(std::string_view f);
    static double GetDouble(std::string_view d);
    static bool IsDouble(std::string_view d);
    // "true" in any letter case; everything else is false.
    static bool IsBool(std::string_view data);
    static bool SetBool(int data) { return data == 1; }
    static bool CheckIsNullOrEmpty(std::string_view str) { return str.empty(); }
    // Parses the first three "-"-separated parts of a non-empty text; throws std::invalid_argument, after a log
    // line, when there are fewer than three.
    static void GetStringToInt(std::string_view str, int a, int b, int c);

    // Formats, in the game's culture.
    static std::string ConvertLongtoString(int64_t number);         // 1234567 -> "1,234,567"
    static std::string ConvertToMoneyString(std::string_view str);  // "1234567" -> "1.234.567"
    static std::string ConvertMoney(int gold);                      // 12345 -> "12.345 K", 1500000 -> "1.5 M"
    static std::string GetCompactNumber(float rawNumber);           // 1500 -> "1.5K"
    static std::string CapitalizeFirstLetter(std::string_view s);
    static int demhieuso(int h) { return h >= 0 ? h % 10 : h; }
    static int demhangchuc(int N) { return N >= 10 ? N / 10 : 0; }
    // A bot's name: a first name and a family name joined by one blank.
    static std::string RandomName();

    // Random draws on the gameplay stream.
    static int Random(int min, int max);  // both ends included
    // An index with chance proportional to its weight; -1 when rounding leaves none reached.
    static int RollChance(const std::vector<float>& chances);
    static int RollEqualChance(int totalChances);

    // Geometry. Angles in degrees.
    static float GetYInVectorIntoTwoPoint(glm::vec2 a, glm::vec2 b, float x);
    static float GetZangleFromTwoPosition(const Object* fromTrans, const Object* toTrans);
    static float GetYangleFromTwoPosition(const Object* fromTrans, const Object* toTrans);
    static float GetAngleFromTwoPosition(const Object* fromTrans, const Object* toTrans, AXIS axisMove);
    static float Get360Angle(float angle);
    static float Get2DRotationToward(glm::vec2 targetPos, glm::vec2 fromPos);
    // A world point through the camera, in the canvas's layout units relative to its pivot.
    static glm::vec2 WorldToCanvasPosition(const RectTransform& canvas, const Camera& camera, glm::vec3 position);
    static float ResizeWidth(float width);    // scaled by screen width / 800
    static float ResizeHeight(float height);  // scaled by screen height / 480

    // Scene objects. Templates are named builders ("Effects/Pop").
    static SpriteRef LoadSprite(std::string_view pathName);
    // Every picture of a baked atlas, in its order; empty when there is no such atlas.
    static std::vector<SpriteRef> LoadListSprite(std::string_view path);
    static void SetText(Object* obj, std::string txt);
    static std::vector<Object*> getChildren(const Object& parent, bool recursive);
    static Object* InstanceObject(float, std::string_view, glm::vec3) { return nullptr; }
    // Run by a component: after t seconds a copy of the template at point, removed time seconds later.
    static Routine InsObject(float t, std::string templateName, glm::vec3 point, float time);
    static void SetFalseBool(bool, bool, bool, bool, bool, bool) {}
    static void SetActiveObject(Object* obj, bool isActive);
    static void SetParent(Object* child, Object* parent);
    static void Parent(Object& objParent, Object& objChild);
    static Object& InstantiateAt(std::string_view templateName, float posX, float posY);
    static Object& CreateObjectFromResource(std::string_view path, glm::vec3 pos);
    static bool CheckAudioClip(const AudioClip& clip, const std::vector<AudioClip>& clips);

    // Validation and probes.
    static bool IsValidEmail(std::string_view email);
    // Asks the connectivity probe's address; on_result gets true when it answered with success. Nothing blocks
    // here, so the answer comes on a later frame (at once, false, when there is no address).
    static HttpCall IsConnection(std::function<void(bool)> on_result);
};

}  // namespace gb
