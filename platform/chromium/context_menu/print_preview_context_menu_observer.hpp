#pragma once

#include "platform/chromium/context_menu/render_view_context_menu_observer.hpp"

// Watches a page context menu opened inside a print preview, so that its
// commands act on the previewed document. It adds no item of its own.
class PrintPreviewContextMenuObserver : public RenderViewContextMenuObserver {};
