// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting an insertion to the target holding the text, for
// Kodalin's desktop services (Ctrl+V and Alt+E, P), for `kodalin --insert`
// asking the running program, and for the shell pipeline a Linux user would
// script (xclip, then xdotool activating the window and pressing Ctrl+V),
// alternating on the same target. Before every run the focus is moved to
// another window, so that each has to activate the target.
//
// Two times per run: until the target has received the text from the
// clipboard, and until its text box has taken it in (the box's own work,
// the same for every method, is most of the second for large texts). The
// text that arrived is compared byte for byte. The last column is the
// method's median over the pipeline's, both until received.
//
// insertionbench [--rounds N] [--targetwindow PATH] [--kodalin PATH]
#include "platform/desktop/x11desktop.h"
#include "platform/runtimeerror.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace {

const QString targetCaption = QStringLiteral("Kodalin Bench Target");
const QString otherCaption = QStringLiteral("Kodalin Bench Other");

QElapsedTimer clock0; // one clock for every time stamp

class Target
{
public:
    Target(const QString &program, const QString &caption, const QString &out)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line == "received") {
                    m_receivedAt = clock0.nsecsElapsed();
                } else if (line.startsWith("pasted ")) {
                    m_pastedAt = clock0.nsecsElapsed();
                    ++m_pastes;
                }
            }
        });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList options{QStringLiteral("--caption"), caption, QStringLiteral("--replace")};
        if (!out.isEmpty())
            options << QStringLiteral("--out") << out;
        m_process.start(program, options);
    }
    ~Target()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    int pastes() const { return m_pastes; }
    qint64 receivedAt() const { return m_receivedAt; }
    qint64 pastedAt() const { return m_pastedAt; }

private:
    QProcess m_process;
    int m_pastes = 0;
    qint64 m_receivedAt = 0;
    qint64 m_pastedAt = 0;
};

bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return true;
}

// A process started the way a hotkey daemon or a shell starts one
// (posix_spawn): a fork of this large process would add its own cost.
class Spawned
{
public:
    Spawned(const QStringList &command, const QProcessEnvironment &environment, bool quiet)
    {
        std::vector<QByteArray> arguments;
        for (const QString &argument : command)
            arguments.push_back(argument.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<QByteArray> variables;
        for (const QString &variable : environment.toStringList())
            variables.push_back(variable.toLocal8Bit());
        std::vector<char *> envp;
        for (QByteArray &variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (quiet) {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        }
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Spawned() { wait(10000); }
    // The exit code, or -1 when it did not end in time (it is killed then).
    int wait(int timeoutMs)
    {
        if (m_pid <= 0)
            return m_code;
        QElapsedTimer waited;
        waited.start();
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (waited.elapsed() > timeoutMs) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                m_pid = 0;
                return m_code = -1;
            }
            QThread::usleep(500);
        }
        m_pid = 0;
        return m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = 0;
    int m_code = -1;
};

// Lines of code-like text, lineBreak between them, exactly bytes long.
QString textOfSize(qsizetype bytes, const QString &lineBreak)
{
    const QString line = QStringLiteral("    Debug.Print \"Kodalin insertion benchmark line\" ' 0123456789") + lineBreak;
    QString text;
    while (text.size() + line.size() <= bytes)
        text += line;
    text += QString(bytes - text.size(), QLatin1Char('x'));
    return text;
}

// What the target appended to its file from offset on.
QByteArray contentsFrom(const QString &path, qint64 offset)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.seek(offset) ? file.readAll() : QByteArray();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Samples
{
    std::vector<double> received;
    std::vector<double> pasted;
};

// The running Kodalin that `kodalin --insert` asks: its own settings (the
// bench target as the other program), page 1 holding the text, no start-up
// question or message.
class Kodalin
{
public:
    Kodalin(const QString &program, const QString &pageText)
        : m_program(program)
    {
        const QString config = m_home.filePath(QStringLiteral("config"));
        const QString data = m_home.filePath(QStringLiteral("data"));
        const QString runtime = m_home.filePath(QStringLiteral("runtime"));
        for (const QString &folder : {config, data, runtime})
            QDir().mkpath(folder);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            QSettings settings(config + QStringLiteral("/Kodalin/Kodalin.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Settings/DefaultsWritten"), QStringLiteral("True"));
            settings.setValue(QStringLiteral("Settings/Title"),
                              QStringLiteral("[Kodalin  Comment/Code and Line Insertion]"));
            settings.setValue(QStringLiteral("UseVB"), QStringLiteral("False"));
            settings.setValue(QStringLiteral("UseOther"), QStringLiteral("True"));
            settings.setValue(QStringLiteral("OtherProgWin"), targetCaption);
            settings.setValue(QStringLiteral("OtherProgName"), QStringLiteral("Bench"));
            settings.setValue(QStringLiteral("Information/ErrorOn"), QStringLiteral("False"));
            for (const char *key : {"EventOn", "EventTwo", "BackupRem"})
                settings.setValue(QStringLiteral("Preferences/") + QLatin1String(key), QStringLiteral("0"));
            settings.setValue(QStringLiteral("Preferences/AskDatabaseAtStart"), QStringLiteral("False"));
        }
        QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Courier New;}}\\f0\\fs20 ");
        rtf += QString(pageText).replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\par\n"));
        for (int n = 1; n <= 6; ++n) {
            QFile page(data + QStringLiteral("/Tab%1.txt").arg(n));
            if (page.open(QIODevice::WriteOnly))
                page.write(n == 1 ? (rtf + QStringLiteral("}")).toLatin1() : QByteArray("{\\rtf1\\ansi }"));
        }
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_socket = runtime + QStringLiteral("/kodalin.socket");
        m_process.setProcessEnvironment(m_env);
        m_process.setWorkingDirectory(data);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {});
    }
    ~Kodalin()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    bool waitUntilListening()
    {
        return spinUntil(
            [this] {
                QLocalSocket probe;
                probe.connectToServer(m_socket);
                return probe.waitForConnected(100);
            },
            30000);
    }
    // Starts `kodalin --insert 1`, as a hotkey would.
    std::unique_ptr<Spawned> insertPageOne() const
    {
        return std::make_unique<Spawned>(QStringList{m_program, QStringLiteral("--insert"), QStringLiteral("1")},
                                         m_env, false);
    }

private:
    QTemporaryDir m_home;
    QString m_program;
    QProcessEnvironment m_env;
    QString m_socket;
    QProcess m_process;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("rounds"), QStringLiteral("Runs per size and method."), QStringLiteral("n"),
                       QStringLiteral("11")});
    options.addOption({QStringLiteral("targetwindow"), QStringLiteral("The target program."),
                       QStringLiteral("path"), QStringLiteral(TARGETWINDOW_PATH)});
    options.addOption({QStringLiteral("kodalin"), QStringLiteral("The program, for kodalin --insert."),
                       QStringLiteral("path"), QStringLiteral(KODALIN_PATH)});
    options.process(app);
    const int rounds = options.value(QStringLiteral("rounds")).toInt();
    const QString program = options.value(QStringLiteral("targetwindow"));
    clock0.start();

    X11Desktop desktop;
    const Desktop::Availability availability = desktop.insertionAvailability();
    if (!availability.available) {
        std::fprintf(stderr, "insertionbench: %s\n", qPrintable(availability.reason));
        return 2;
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("received.txt"));
    Target target(program, targetCaption, out);
    Target other(program, otherCaption, QString());
    if (!spinUntil([&] { return desktop.findWindow(targetCaption) && desktop.findWindow(otherCaption); }, 10000)) {
        std::fprintf(stderr, "insertionbench: the target windows did not appear\n");
        return 2;
    }

    // (A page's text never ends in a line break: a \par at the end of the file is the page's end.)
    const QString pageOne = textOfSize(1023, QStringLiteral("\n")) + QLatin1Char('x');
    Kodalin kodalin(options.value(QStringLiteral("kodalin")), pageOne);
    if (!kodalin.waitUntilListening()) {
        std::fprintf(stderr, "insertionbench: Kodalin did not start\n");
        return 2;
    }

    std::printf("Insertion into a Qt target window (Xvfb + openbox), %d runs each, ms from the start until the\n"
                "target has received the text (median, min-max), and until its text box has taken it in "
                "(median)\n\n",
                rounds);
    std::printf("| size     | method                       | received: median | min-max       | in the box | "
                "this / pipeline |\n");
    std::printf("|----------|------------------------------|-----------------:|---------------|-----------:|"
                "----------------:|\n");

    enum Method { CtrlV, AltEP, Pipeline, InsertCommand };
    const char *names[] = {"Kodalin, Ctrl+V", "Kodalin, Alt+E, P", "xclip + xdotool, Ctrl+V", "kodalin --insert 1"};
    for (const qsizetype size : {qsizetype(1) << 10, qsizetype(64) << 10, qsizetype(1) << 20}) {
        const QString text = textOfSize(size, QStringLiteral("\r\n"));
        const QString file = dir.filePath(QStringLiteral("text-%1.txt").arg(size));
        QFile textFile(file);
        if (!textFile.open(QIODevice::WriteOnly) || textFile.write(text.toUtf8()) != text.toUtf8().size())
            return 2;
        textFile.close();

        std::vector<Method> methods{CtrlV, AltEP, Pipeline};
        if (size == 1024)
            methods.push_back(InsertCommand);
        std::vector<Samples> samples(4);
        for (int round = 0; round < rounds; ++round) {
            for (const Method method : methods) {
                desktop.appActivate(otherCaption); // the focus starts elsewhere, untimed
                const QByteArray expected = (method == InsertCommand ? pageOne : text).toUtf8();
                const int before = target.pastes();
                const qint64 offset = QFileInfo(out).size();
                std::unique_ptr<Spawned> process;
                const qint64 start = clock0.nsecsElapsed();
                try {
                    if (method == CtrlV || method == AltEP) {
                        desktop.clearClipboard();
                        desktop.setClipboardText(text);
                        desktop.appActivate(targetCaption);
                        desktop.sendKeys(method == CtrlV ? QStringLiteral("^v") : QStringLiteral("%ep"), true);
                        desktop.clearClipboard();
                    } else if (method == Pipeline) {
                        process = std::make_unique<Spawned>(
                            QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                        QStringLiteral("xclip -selection clipboard -i \"$1\" && xdotool search --name "
                                                       "\"^$2\\$\" windowactivate --sync key --clearmodifiers ctrl+v"),
                                        QStringLiteral("sh"), file, targetCaption},
                            QProcessEnvironment::systemEnvironment(), true);
                    } else {
                        process = kodalin.insertPageOne();
                    }
                } catch (const RuntimeError &error) {
                    std::fprintf(stderr, "insertionbench: error %d: %s\n", error.number(),
                                 qPrintable(error.description()));
                    return 1;
                }
                if (!spinUntil([&] { return target.pastes() > before; }, 30000)) {
                    std::fprintf(stderr, "insertionbench: the target got nothing (%s, %lld bytes)\n", names[method],
                                 static_cast<long long>(size));
                    return 1;
                }
                const QByteArray received = contentsFrom(out, offset);
                if (received != expected) {
                    std::fprintf(stderr, "insertionbench: the target got %lld other bytes than the %lld sent (%s)\n",
                                 static_cast<long long>(received.size()), static_cast<long long>(expected.size()),
                                 names[method]);
                    return 1;
                }
                samples[method].received.push_back((target.receivedAt() - start) / 1e6);
                samples[method].pasted.push_back((target.pastedAt() - start) / 1e6);
                // Let xdotool or the client finish (xdotool releases Ctrl after the target pasted).
                const int code = process ? process->wait(20000) : 0;
                if (method == InsertCommand && code != 0) {
                    std::fprintf(stderr, "insertionbench: kodalin --insert failed\n");
                    return 1;
                }
            }
        }
        const double pipeline = median(samples[Pipeline].received);
        for (const Method method : methods) {
            const Samples &s = samples[method];
            const auto [low, high] = std::minmax_element(s.received.begin(), s.received.end());
            std::printf("| %4lld KiB | %-28s | %16.1f | %5.1f-%-7.1f | %10.1f | %15.2fx |\n",
                        static_cast<long long>(size >> 10), names[method], median(s.received), *low, *high,
                        median(s.pasted), median(s.received) / pipeline);
        }
        std::fflush(stdout);
    }
    desktop.clearClipboard();
    return 0;
}
