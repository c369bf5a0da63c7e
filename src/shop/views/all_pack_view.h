#pragma once
// The all-packs screen: a row for each timed pack and for the two gift packs, each with its picture, name,
// contents and buy button. It rests hidden until Open.

namespace gb {

class FormAllPack;
class Object;

// `canvas` carries a Canvas. Roles start with "FormAllPack/".
FormAllPack& all_pack_view(Object& canvas);

}  // namespace gb
