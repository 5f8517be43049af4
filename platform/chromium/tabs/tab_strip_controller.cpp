/*
 * New tabs go in through the model, whose observers then add the views.
 */
#include "platform/chromium/tabs/tab_strip_controller.hpp"

#include "platform/chromium/tabs/tab_strip_model.hpp"

void TabStripController::CreateNewTab() { model_->AppendTab(TabRendererData{.title = u"New Tab"}, true); }
