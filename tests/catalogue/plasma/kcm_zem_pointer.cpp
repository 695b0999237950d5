#include "modulefixture.h"

// A settings module's plugin as Plasma installs it, its metadata compiled in.
class ZemModule_pointer : public ModuleFixture
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.kde.KPluginFactory" FILE "kcm_zem_pointer.json")
};

#include "kcm_zem_pointer.moc"
