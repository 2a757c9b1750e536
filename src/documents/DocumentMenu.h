#pragma once

// A menu the document holds open, as the document sees it; the menus derive
// from it. Deleting it closes it.

class DocumentMenu {
public:
    DocumentMenu() = default;
    virtual ~DocumentMenu() = default;

    DocumentMenu(const DocumentMenu&) = delete;
    DocumentMenu& operator=(const DocumentMenu&) = delete;
};
