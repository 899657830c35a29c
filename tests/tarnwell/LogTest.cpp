#include "tarnwell/Installed.h"
#include "tarnwell/Log.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace kestrel::tarnwell;

namespace {

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Log, LeavesPrivatePartsOut)
{
    const struct {
        const char *name;
        QStringView text, written, home = u"/home/ann", user = u"ann2";
    } rows[] = {
        {"home", u"/home/ann/a.mov, and in /home/ann.", u"~/a.mov, and in ~."},
        {"longer names", u"/home/anna joann /home/annö ann3", u"/home/anna joann /home/annö ann3"},
        {"deeper", u"/mnt/home/ann/x file:///home/ann/x /home/ann-old", u"/mnt/home/~/x file://~/x /home/~-old"},
        {"words", u"/media/ann/a /run/user/ann2, /x/ann.mov ann", u"/media/~/a /run/user/~, /x/~.mov ~"},
        {"short, root", u"/media/li/x li /home/root/x root", u"/media/~/x li /home/~/x root", u"/home/li", u"root"},
        {"encoded", u"file:///home/j%C3%B6rg/x?y=%2Fhome%2fj%c3%b6rg%2Fz jörg", u"file://~/x?y=~%2Fz ~", u"/home/jörg"},
        {"lone surrogate", u"\xD800/home/ann http://ann:secret@host", u"?~ http://host"},
        {"credentials", u"https://ann:se@cret@host/a ann@host", u"https://host/a ~@host"},
        {"raw password", u"//jo:a/b?c#d@e@host:80/x http://jo:/@host", u"//host:80/x http://host"},
        {"at elsewhere", u"http://host?x=a@b //host:80/x 1:2@3", u"http://host?x=a@b //host:80/x 1:2@3"},
        {"lines", u"one\r\ntwo", u"one\n    two"},
    };
    for (const auto &[name, text, written, home, user] : rows)
        EXPECT_EQ(withoutPrivateParts(text.toString(), home.toString(), user.toString()), written) << name;
    // What is cut off must not hide what a secret was told by.
    const QTemporaryDir folder;
    Log log(folder.path());
    log.append(QString(99'990, u'a') + u" http://jo:secret@host"_s);
    EXPECT_TRUE(contents(log.path()).endsWith(u"a http://ho\n"_s));
}

TEST(Log, LinesOfSeveralThreadsStayWhole)
{
    const QTemporaryDir folder;
    Log log(folder.path());
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&log] {
            for (int line = 0; line < 500; ++line)
                log.append(QString(50, u'x'));
        });
    threads.clear();
    static const QRegularExpression whole(u"^\\S+ \\S+ \\[[0-9a-f]{6}\\] x{50}$"_s,
                                          QRegularExpression::MultilineOption);
    EXPECT_EQ(contents(log.path()).count(whole), 2000);
    EXPECT_EQ(contents(log.path()).count(u'\n'), 2000);
}

TEST(Log, KeepsThisRunAndTheOneBefore)
{
    const QTemporaryDir folder;
    for (const QString &run : {u"first"_s, u"second"_s})
        Log(folder.path()).append(run);
    Log log(folder.path());
    log.append(u"third"_s);
    EXPECT_TRUE(contents(log.previousPath()).endsWith(u" second\n"_s));
    EXPECT_TRUE(contents(log.path()).endsWith(u" third\n"_s));  // on the disk while the log is open
    EXPECT_EQ((contents(log.previousPath()) + contents(log.path())).count(u'\n'), 2);
}

TEST(Log, DropsTheOldestLinesAtItsLimit)
{
    constexpr qint64 limit = 4096;
    const QTemporaryDir folder;
    Log log(folder.path(), limit);
    for (int i = 0; i < 500; ++i) {
        log.append(u"line %1."_s.arg(i));
        ASSERT_LE(QFileInfo(log.path()).size(), limit);
    }
    const QString text = contents(log.path());
    EXPECT_TRUE(text.startsWith(u"… older lines were left out\n"_s));
    EXPECT_TRUE(text.endsWith(u"line 499.\n"_s));
    EXPECT_GT(text.size(), limit / 3);
}

TEST(Log, WritesToStandardErrorWhereItHasNoFile)
{
    const QTemporaryDir folder;
    QFile inTheWay(folder.filePath(u"file"_s));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    testing::internal::CaptureStderr();
    Log log(inTheWay.fileName());
    log.append(u"still told"_s);
    log.discardPrevious();
    EXPECT_TRUE(QByteArray::fromStdString(testing::internal::GetCapturedStderr()).endsWith("] still told\n"));
}

TEST(Log, TakesFormatsAndMessagesOfQt)
{
    const QTemporaryDir folder;
    Log log(folder.path());
    const Installed<Log> installed(log);
    const QtMessageLog messages;
    for (int i = 0; i < 100; ++i)
        qWarning("OpenType support missing for \"Liberation Sans\", script %d", i);
    qWarning("from Qt, at %s", qPrintable(QDir::homePath()));
    DNFootLog(u"%1 of %2"_s, u"50%2"_s, u"x"_s);
    EXPECT_EQ(contents(log.path()).count(u"OpenType support"_s), 1);
    EXPECT_EQ(contents(log.path()).count(u"from Qt, at ~\n"_s), 1);
    EXPECT_TRUE(contents(log.path()).endsWith(u"[main] 50%2 of x\n"_s));
}

}  // namespace
