// Every test program runs in a home of its own, made before main() and
// removed after it: whatever the tests, Qt or the libraries below it keep
// per user (the saved word file, the file dialogs' history, caches) goes
// there, never into the real home of whoever runs the tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Set for the programs a test starts, which run in the home of their parent.
constexpr char HomeVariable[] = "WRAITHLEX_TEST_HOME";

class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (qEnvironmentVariableIsSet(HomeVariable))
            return;
        m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("wraithlex-test-XXXXXX")));
        if (!m_dir->isValid())
            qFatal("No temporary home for the tests: %s", qPrintable(m_dir->errorString()));
        const QDir home(m_dir->path());
        const std::pair<const char *, const char *> folders[] = {
            {"HOME", "."},
            {"XDG_CONFIG_HOME", ".config"},
            {"XDG_DATA_HOME", ".local/share"},
            {"XDG_STATE_HOME", ".local/state"},
            {"XDG_CACHE_HOME", ".cache"},
            {"XDG_RUNTIME_DIR", "runtime"},
        };
        for (const auto &[variable, folder] : folders) {
            home.mkpath(QLatin1String(folder));
            qputenv(variable, QFile::encodeName(home.absoluteFilePath(QLatin1String(folder))));
        }
        // Qt accepts a runtime folder that only its user may enter.
        QFile::setPermissions(home.absoluteFilePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(HomeVariable, QFile::encodeName(home.path()));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

const TemporaryHome temporaryHome;

}
