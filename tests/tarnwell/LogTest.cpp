#include "Installed.h"
#include "Log.h"

#include <QDir>
#include <QFile>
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

struct PrivateCase {
    const char *name;
    const char *text;
    const char *written;
};

void PrintTo(const PrivateCase &row, std::ostream *out)
{
    *out << row.name;
}

class PrivateParts : public testing::TestWithParam<PrivateCase> {};

TEST_P(PrivateParts, AreLeftOut)
{
    EXPECT_EQ(withoutPrivateParts(QString::fromUtf8(GetParam().text), u"/home/ann"_s),
              QString::fromUtf8(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Log, PrivateParts,
                         testing::Values(PrivateCase{"home", "/home/ann and /home/ann/a.mov", "~ and ~/a.mov"},
                                         PrivateCase{"home_ends_sentence", "Nothing in /home/ann.", "Nothing in ~."},
                                         PrivateCase{"longer_name", "/home/anna /home/ann-old /home/annö",
                                                     "/home/anna /home/ann-old /home/annö"},
                                         PrivateCase{"deeper", "/mnt/home/ann/x file:///home/ann/x",
                                                     "/mnt/home/ann/x file://~/x"},
                                         PrivateCase{"credentials", "https://ann:secret@host/a", "https://host/a"},
                                         PrivateCase{"at_in_password", "ftp://ann:se@cret@host", "ftp://host"},
                                         PrivateCase{"at_in_query", "http://host/a?mail=a@b http://host?x=a@b",
                                                     "http://host/a?mail=a@b http://host?x=a@b"},
                                         PrivateCase{"mail", "write to ann@host", "write to ann@host"},
                                         PrivateCase{"lines", "one\r\ntwo", "one\n    two"}),
                         [](const auto &row) { return row.param.name; });

TEST(Log, KeepsThisRunAndTheOneBefore)
{
    const QTemporaryDir folder;
    for (const QString &run : {u"first"_s, u"second"_s, u"third"_s})
        Log(folder.path()).append(run);
    Log log(folder.path());
    log.append(u"fourth"_s);
    EXPECT_TRUE(contents(log.previousPath()).contains(u"third"_s));
    EXPECT_FALSE(contents(log.previousPath()).contains(u"second"_s));
    EXPECT_EQ(contents(log.path()).count(u'\n'), 1);  // on the disk while the log is open
    log.discardPrevious();
    EXPECT_FALSE(QFile::exists(log.previousPath()));
    EXPECT_TRUE(QFile::exists(log.path()));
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
    EXPECT_FALSE(text.contains(u"line 0."_s));
    EXPECT_GT(text.size(), limit / 3);
    log.append(QString(2 * limit, u'x'));
    EXPECT_LE(QFileInfo(log.path()).size(), limit);
}

TEST(Log, KeepsLinesOfAllThreadsWhole)
{
    const QTemporaryDir folder;
    Log log(folder.path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 100; ++i)
                log.append(u"<%1:%2>"_s.arg(t).arg(i));
        });
    for (std::thread &thread : threads)
        thread.join();
    const QStringList lines = contents(log.path()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 400);
    for (const QString &line : lines)
        EXPECT_TRUE(line.endsWith(u'>') && line.count(u'<') == 1) << qPrintable(line);
}

TEST(Log, FallsBackToStandardError)
{
    testing::internal::CaptureStderr();
    Log log(u"/proc/no-such-folder"_s);
    log.append(u"still said"_s);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("still said"), std::string::npos);
}

TEST(Log, TakesFormatsAndMessagesOfQt)
{
    const QTemporaryDir folder;
    Log log(folder.path());
    const Installed<Log> installed(log);
    DNFootLog(u"%1 of %2"_s, u"50%2"_s, u"x"_s);
    logQtMessages();
    logQtMessages();
    qWarning("from Qt, at %s", qPrintable(QDir::homePath()));
    const QString text = contents(DNGetLogFilePath());
    EXPECT_TRUE(text.contains(u"[main] 50%2 of x\n"_s));
    EXPECT_EQ(text.count(u"from Qt, at ~\n"_s), 1);
}

}  // namespace
