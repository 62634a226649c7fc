// The page shown for a tree item whose editing page is not built yet: the item's title in the
// pages' title bar and one line saying that the page comes with a later version.
#pragma once

#include <QString>

#include <memory>

class QWidget;

std::unique_ptr<QWidget> MakeLaterVersionPage(const QString& title, QWidget* parent);
