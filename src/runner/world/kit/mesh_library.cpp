/*
 * Looks meshes up by recipe address, variant and detail; std::map never moves its entries, so a
 * returned reference stays valid as others are added.
 */
#include "runner/world/kit/mesh_library.h"

#include <map>

const Mesh& meshOf(Recipe recipe, int variant, Detail detail) {
    static std::map<std::tuple<quintptr, int, Detail>, Mesh> library;
    const auto [entry, isNew] = library.try_emplace({reinterpret_cast<quintptr>(recipe), variant, detail});
    if (isNew) {
        Kit kit(variant, detail);
        recipe(kit);
        entry->second = kit.finish();
    }
    return entry->second;
}
