/*
 * Filters out an empty reason, because the toast itself skips only a null text.
 */
#include "Scene/CommonItem/ReasonToast.h"

#include "Scene/CommonItem/PopTipsView.h"

void showReasonToast(engine::Node* parent, const std::string& reason)
{
    if (!reason.empty()) PopTipsView::showPopMessage(parent, reason.c_str());
}
