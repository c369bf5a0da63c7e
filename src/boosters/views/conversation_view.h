#pragma once
// The four conversations between Jack and the partners over the map: a dimmed backdrop, Jack's and the partner's
// portraits in wooden frames that take turns being large, the freed partner's full figure, and the speech bar
// with its Go button at the bottom.

namespace gb {

class MapController;
class Object;
class PartnerConversation;

enum class Talk { Alfred, Curly, Mermew, Arthur };

PartnerConversation& conversation_view(Object& canvas, Talk talk);
// All four, handed to the map.
void add_conversations(Object& canvas, MapController& map);

}  // namespace gb

namespace gb {
// For the form checks: the conversation opened as before its rescue, showing at once its longest line.
void open_conversation_sample(Object& canvas, Talk talk);
}  // namespace gb
