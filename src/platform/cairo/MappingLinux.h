#pragma once

// The mapping that the platform's object factory gives the interface: the
// editing mapping as it is.

#include "drawing/MappingEdit.h"

class CZORMappingLinux : public CZORMapping_Edit {
};
