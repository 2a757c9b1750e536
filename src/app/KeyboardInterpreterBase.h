#pragma once

// The keyboard interpreter as the interface hands it out; the editing
// layer's interpreter derives from it.

class KeyboardInterpreterBase {
public:
    KeyboardInterpreterBase() = default;
    virtual ~KeyboardInterpreterBase() = default;

    KeyboardInterpreterBase(const KeyboardInterpreterBase&) = delete;
    KeyboardInterpreterBase& operator=(const KeyboardInterpreterBase&) = delete;
};
