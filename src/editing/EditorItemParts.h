#pragma once

// The parts an item of the editing build is assembled from: its editor, its
// display-list builder and its description. The makers hold each part by an
// owner until the item takes it, so that a failed allocation on the way
// loses nothing: the item's own memory is taken before the parts are handed
// over (a new-expression allocates before it evaluates its arguments), and
// from its constructor on the item owns them.

#include "drawing/ItemMetaDraw.h"
#include "editing/ItemMetaDrawEditor.h"
#include "items/RoomItemExtender.h"
#include "survey/ItemDescription.h"

#include <memory>
#include <utility>

class CRoomItem;

namespace Quorin {

struct EditorItemParts {
    std::unique_ptr<IRoomItemExtender> pEditor;
    std::unique_ptr<ItemMetaDraw> pMetaDraw;
    std::unique_ptr<IItemDescription> pDescription;
};

// The editor and the builder, made in that order; the description is the
// caller's to add (none for the action items and curved stairs).
template<typename Editor, typename MetaDraw = ItemMetaDrawEditor, typename... EditorArgs>
EditorItemParts NewItemParts(EditorArgs... editorArgs)
{
    EditorItemParts parts;
    parts.pEditor = std::make_unique<Editor>(editorArgs...);
    parts.pMetaDraw = std::make_unique<MetaDraw>();
    return parts;
}

// With the plain description: no sub-type description, no marker.
template<typename Editor, typename MetaDraw = ItemMetaDrawEditor>
EditorItemParts NewPlainItemParts()
{
    EditorItemParts parts = NewItemParts<Editor, MetaDraw>();
    parts.pDescription = std::make_unique<ItemDescription>();
    return parts;
}

// The item, made with the leading arguments its constructor takes before
// the three parts.
template<typename Item, typename... Leading>
std::unique_ptr<Item> AssembleItem(EditorItemParts& parts, Leading&&... leading)
{
    return std::unique_ptr<Item>(new Item(std::forward<Leading>(leading)..., parts.pEditor.release(),
                                          parts.pMetaDraw.release(), parts.pDescription.release()));
}

} // namespace Quorin
