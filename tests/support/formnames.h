// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>

namespace zarvin_test {

// The window's buttons, by their object names in the form.
inline const QString NEW_BUTTON = QStringLiteral("pushButton_new_record");
inline const QString EDIT_BUTTON = QStringLiteral("pushButton_edit_record");
inline const QString DELETE_BUTTON = QStringLiteral("pushButton_delete_record");
inline const QString SAVE_BUTTON = QStringLiteral("pushButton_save_record");
inline const QString CANCEL_BUTTON = QStringLiteral("pushButton_cancel_record");

// The pages of the right-hand stack (stackedWidget_info) and of the stack
// under the list (stackedWidget_browser), in the form's order. The window
// shows each page by its widget; these are the only page numbers.
constexpr int EDITOR_PAGE = 0;
constexpr int START_PAGE = 1;
constexpr int CARD_PAGE = 2;
constexpr int BUTTONS_PAGE = 0;
constexpr int CREATING_CAPTION_PAGE = 1;
constexpr int EDITING_CAPTION_PAGE = 2;

// How many records the card index holds, and how many UTF-16 units the
// contacts field takes.
constexpr int CAPACITY = 100;
constexpr int CONTACTS_LIMIT = 100;

// The full name a new record's editor opens with.
inline const QString DEFAULT_NAME = QStringLiteral("Не Указано");

} // namespace zarvin_test
