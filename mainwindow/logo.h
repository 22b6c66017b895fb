#pragma once

#include <QString>

class QLabel;
class QPixmap;

// The start page's picture, "logo.jpg": among the program's data (share/zarvin
// next to its bin folder, as installed) wherever the program is started from,
// else in the working directory. An empty string when there is none.
[[nodiscard]] QString find_logo_file();

// Shows `picture` on `label`, centred and as large as the label's contents
// allow without distorting it, at whatever size the label is given. The label
// asks for no room for the picture, so the picture never keeps the window from
// being made smaller.
void show_fitted_picture(QLabel *label, const QPixmap &picture);
