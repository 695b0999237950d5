#include "modulefixture.h"

// A settings module's plugin as Plasma installs it, its metadata compiled in.
class ZemModule_chrome : public ModuleFixture
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.kde.KPluginFactory" FILE "kcm_zem_chrome.json")
};

#include "kcm_zem_chrome.moc"
