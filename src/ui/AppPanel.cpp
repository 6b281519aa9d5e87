#include "ui/AppPanel.h"

#include <utility>

#include "managers/QelPanelManager.h"
#include "toolkit/slComponent/UIMananger.h"

namespace varnholt {

AppPanel::AppPanel(std::string moduleName) : _moduleName(std::move(moduleName)) {}

void AppPanel::onBack() { QelPanelManager::setToLastState(); }

void AppPanel::destroy() { dispose(); }

void AppPanel::initData(const std::any&) {}

void AppPanel::show() { UIMananger::add(std::static_pointer_cast<engine::DisplayObject>(shared_from_this())); }

void AppPanel::hide() { UIMananger::remove(this); }

}  // namespace varnholt
