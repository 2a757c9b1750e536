#include "editing/WallEditor.h"

namespace Quorin {

WallEditor::~WallEditor() = default;
WallNormalEditor::~WallNormalEditor() = default;
WallExtraEditor::~WallExtraEditor() = default;

} // namespace Quorin
