/*
 * Defines the view base's destructor, which has nothing of its own to release.
 */
#include "app/docs/ProfileView.h"

CProfileView::~CProfileView() = default;
