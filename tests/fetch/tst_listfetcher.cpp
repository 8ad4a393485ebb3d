// Published lists over HTTP from a server on 127.0.0.1 that the test runs: what each answer of
// the server gives, and that only a whole list ever takes the cached copy's place.
#include "HttpServer.h"
#include "TestEnv.h"

#include "fetch/CacheSidecar.h"
#include "fetch/ListCache.h"
#include "fetch/ListFetcher.h"
#include "fetch/ListUrl.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

const QByteArray kGood = "<satellites><sat name=\"Astra 19.2E\" position=\"192\"><transponder frequency=\"11494000\" "
                         "symbol_rate=\"22000000\" polarization=\"0\"/></sat></satellites>\n";
// kGood, gzip -9n.
const QByteArray kGzip = QByteArray::fromHex(
    "1f8b0800000000000203358ec10a02310c44ef7e45c807b869d94ba12d78f03ba46a8442b75d937a58bfdeeae21c8681"
    "8137e335752e2577d6e847869a160e78d22e098c3bda33c2da34f7dc6a40e32c463faaaa6bab771678083f5f5c6fdb28"
    "cdec662242d06db9b67291810e682dfdf4e59424f99d7616e114fd342677ff9f387c0034f9346892000000");

} // namespace

class TestListFetcher : public QObject
{
    Q_OBJECT

private slots:
    void fetch_data()
    {
        QTest::addColumn<QString>("setup"); // primed: a good copy, three days old, is in the cache
        QTest::addColumn<QByteArrayList>("replies");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("message"); // in the error, or the warning
        QTest::addColumn<QByteArray>("sent"); // in the last request
        QTest::addColumn<bool>("kept");       // the cache holds the good list afterwards
        using S = FetchResult::Source;
        const QByteArray ok = Reply("200 OK", "ETag: \"v2\"\r\n", kGood);
        const QByteArrayList loop(6, Reply("302 Found", "Location: /loop\r\n"));
        QTest::newRow("200") << "" << QByteArrayList{ok} << int(S::Downloaded) << "" << QByteArray() << true;
        QTest::newRow("304 with ETag") << "primed" << QByteArrayList{Reply("304 Not Modified")} << int(S::NotModified) << ""
                                       << QByteArray("If-None-Match: \"v1\"") << true;
        QTest::newRow("404") << "" << QByteArrayList{Reply("404 Not Found")} << int(S::None) << "404 Not Found; there is no cached copy"
                             << QByteArray() << false;
        QTest::newRow("404, cached") << "primed" << QByteArrayList{Reply("404 Not Found")} << int(S::Cache) << "404 Not Found"
                                     << QByteArray() << true;
        QTest::newRow("redirect") << "" << QByteArrayList{Reply("301 Moved", "Location: /new\r\n"), ok} << int(S::Downloaded) << ""
                                  << QByteArray("GET /new ") << true;
        QTest::newRow("redirect loop") << "" << loop << int(S::None) << "more than 5 redirects" << QByteArray() << false;
        QTest::newRow("cut short") << "primed" << QByteArrayList{Reply("200 OK", {}, kGood.left(60), kGood.size())}
                                   << int(S::Cache) << "closed" << QByteArray() << true;
        QTest::newRow("stalled") << "primed" << QByteArrayList{Reply("200 OK", {}, kGood.left(60), kGood.size()) + kHold}
                                 << int(S::Cache) << "sent nothing for 0.3 seconds" << QByteArray() << true;
        QTest::newRow("gzip") << "" << QByteArrayList{Reply("200 OK", "Content-Encoding: gzip\r\n", kGzip)} << int(S::Downloaded)
                              << "" << QByteArray("gzip, deflate") << true;
        QTest::newRow("too large") << "" << QByteArrayList{Reply("200 OK", {}, kGood + QByteArray(5000, ' '), -1)} << int(S::None)
                                   << "more than 1000 bytes" << QByteArray() << false;
        QTest::newRow("malformed keeps cache") << "primed" << QByteArrayList{Reply("200 OK", {}, kGood.chopped(20))} << int(S::Cache)
                                               << "no receiver list" << QByteArray() << true;
        QTest::newRow("offline") << "primed" << QByteArrayList{} << int(S::Cache) << "refused" << QByteArray() << true;
        // A sidecar that does not belong to the list (two fetches at once) is not asked with.
        QTest::newRow("foreign sidecar") << "foreign sidecar" << QByteArrayList{Reply("304 Not Modified")} << int(S::Cache)
                                         << "304" << QByteArray() << true;
        // Whatever others put into the cache folder, nothing is written through a link.
        QTest::newRow("link at the list's name") << "link" << QByteArrayList{ok} << int(S::Downloaded) << "" << QByteArray() << true;
        QTest::newRow("killed fetch's leftover") << "leftover" << QByteArrayList{ok} << int(S::Downloaded) << "" << QByteArray() << true;
        QTest::newRow("cache folder a link") << "folder link" << QByteArrayList{ok} << int(S::Downloaded) << "symbolic link"
                                             << QByteArray() << false;
    }

    void fetch()
    {
        QFETCH(QString, setup);
        QFETCH(QByteArrayList, replies);
        QFETCH(int, source);
        QFETCH(QString, message);
        QFETCH(QByteArray, sent);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        Server server;
        FetchOptions options;
        options.cacheFolder = dir.filePath("cache");
        options.stallMs = 300;
        options.maxBytes = 1000;
        const QUrl url = server.Url("/list.xml");
        const QString cached = ListCache(options.cacheFolder).ListPath(url);
        const QString meta = cached.chopped(5) + ".meta";
        QVERIFY(TestFile::Write(dir.filePath("outside"), "mine"));
        if (setup == "primed" || setup == "foreign sidecar") {
            server.replies << Reply("200 OK", "ETag: \"v1\"\r\n", kGood);
            QCOMPARE(int(ListFetcher::Fetch(url, options).source), int(FetchResult::Source::Downloaded));
            auto sidecar = CacheSidecar::Parse(TestFile::Read(meta));
            QVERIFY(sidecar);
            sidecar->checked = sidecar->checked.addDays(-3);
            if (setup == "foreign sidecar")
                sidecar->sha256 = CacheSidecar::Hash("another list");
            QVERIFY(TestFile::Write(meta, sidecar->ToBytes()));
        } else if (setup == "link") {
            QVERIFY(QDir().mkpath(options.cacheFolder) && QFile::link(dir.filePath("outside"), cached));
        } else if (setup == "leftover") {
            QFile left(cached + ".new-0123456789abcdef");
            QVERIFY(QDir().mkpath(options.cacheFolder) && left.open(QIODevice::WriteOnly));
            QVERIFY(left.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        } else if (setup == "folder link") {
            QVERIFY(QDir().mkpath(dir.filePath("elsewhere")) && QFile::link(dir.filePath("elsewhere"), options.cacheFolder));
        }
        server.replies = replies;
        if (replies.isEmpty())
            server.tcp.close();
        const FetchResult r = ListFetcher::Fetch(url, options);
        QCOMPARE(int(r.source), source);
        QVERIFY2((r.Ok() ? r.warning : r.error).contains(message), qPrintable(r.error + r.warning));
        QVERIFY2(sent.isEmpty() || server.requests.constLast().contains(sent), server.requests.join().constData());
        QCOMPARE(r.list.satellites.size(), size_t(r.Ok()));
        QCOMPARE(TestFile::Read(cached), kept ? kGood : QByteArray());
        QCOMPARE(TestFile::Read(dir.filePath("outside")), QByteArray("mine"));
        QCOMPARE(QDir(options.cacheFolder).entryList({"*.new-*"}, QDir::AllEntries | QDir::System), QStringList());
        // A stand-in tells its age: three days since the server last gave it.
        QCOMPARE(r.AgeSeconds() / 3600, setup == "primed" && source == int(FetchResult::Source::Cache) ? 72 : 0);
    }

    // A link at the list's name is never read as the cached copy, and the refusal says why.
    void linkInTheCacheIsNotRead()
    {
        QTemporaryDir dir;
        const QUrl url("http://127.0.0.1:9/list.xml");
        const ListCache cache(dir.filePath("cache"));
        QVERIFY(QDir().mkpath(dir.filePath("cache")) && TestFile::Write(dir.filePath("outside"), kGood));
        QVERIFY(QFile::link(dir.filePath("outside"), cache.ListPath(url)));
        const ListCache::Entry entry = cache.Load(url, 1000);
        QVERIFY(entry.body.isEmpty());
        QVERIFY2(entry.error.endsWith("is not read: a symbolic link"), qPrintable(entry.error));
    }

    // Off the caller's thread, as the window runs it; Cancel ends a stalled download at once.
    void cancelOnWorkerThread()
    {
        QTemporaryDir dir;
        Server server;
        server.replies << Reply("200 OK", {}, kGood.left(60), kGood.size()) + kHold;
        FetchOptions options;
        options.cacheFolder = dir.path();
        std::atomic<bool> cancel{false};
        FetchResult r;
        std::thread worker([&] { r = ListFetcher::Fetch(server.Url("/list"), options, {}, &cancel); });
        const bool asked = WaitUntil([&] { return !server.requests.isEmpty(); }, 10000);
        cancel = true;
        worker.join();
        QVERIFY(asked);
        QVERIFY(r.cancelled && !r.Ok());
    }

    // The note beside a cached list is taken only whole and sound: with anything odd in it the
    // list is asked for as if nothing were cached.
    void sidecarTakenOnlyWhenSound_data()
    {
        QTest::addColumn<QString>("field"); // of a sound note, given `value` instead
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("sound") << "url" << QJsonValue("http://example.org/x.xml") << true;
        QTest::newRow("no ETag") << "etag" << QJsonValue("") << true;
        QTest::newRow("hash too long") << "sha256" << QJsonValue(QString(66, 'a')) << false;
        QTest::newRow("hash not hex") << "sha256" << QJsonValue(QString(64, 'g')) << false;
        QTest::newRow("hash in capitals") << "sha256" << QJsonValue(QString(64, 'A')) << false;
        QTest::newRow("no time checked") << "checked" << QJsonValue("yesterday") << false;
        QTest::newRow("control character in the ETag") << "etag" << QJsonValue("\"a\r\nb\"") << false;
        QTest::newRow("ETag beyond Latin-1") << "etag" << QJsonValue("\"\u20ac\"") << false;
        QTest::newRow("Last-Modified too long") << "lastModified" << QJsonValue(QString(513, 'x')) << false;
    }

    void sidecarTakenOnlyWhenSound()
    {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        CacheSidecar sound{"http://example.org/x.xml", "\"v1\"", "Mon, 07 Dec 2026 10:00:00 GMT",
                           QDateTime::currentDateTimeUtc(), CacheSidecar::Hash("list")};
        QJsonObject o = QJsonDocument::fromJson(sound.ToBytes()).object();
        o.insert(field, value);
        const auto parsed = CacheSidecar::Parse(QJsonDocument(o).toJson());
        QTEST(bool(parsed), "taken");
        if (parsed)
            QVERIFY(parsed->sha256 == sound.sha256 && parsed->checked.secsTo(sound.checked) == 0
                    && parsed->etag == o.value("etag").toString().toLatin1() && parsed->lastModified == sound.lastModified);
        QVERIFY(!CacheSidecar::Parse("[1]") && !CacheSidecar::Parse(sound.ToBytes().left(40)));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("redirectTo"); // empty: the address itself
        QTest::addColumn<QString>("refusal");    // empty: taken
        QTest::newRow("https") << "https://example.org/satellites.xml" << "" << "";
        QTest::newRow("file") << "file:///etc/passwd" << "" << "not file://";
        QTest::newRow("ftp") << "ftp://example.org/x.xml" << "" << "not ftp://";
        QTest::newRow("bare name") << "satellites.xml" << "" << "not a bare name";
        QTest::newRow("control characters") << "http://example.org/a\r\nX-Evil: 1" << "" << "control characters";
        QTest::newRow("space") << "http://example.org/a b.xml" << "" << "character ' ' not permitted";
        QTest::newRow("password") << "http://user:secret@example.org/x.xml" << "" << "password";
        QTest::newRow("to https") << "http://example.org/x" << "https://example.org/x" << "";
        QTest::newRow("https to http") << "https://example.org/x" << "http://example.org/x" << "not encrypted";
        QTest::newRow("to file") << "https://example.org/x" << "file:///etc/passwd" << "not file://";
    }

    void refusals()
    {
        QFETCH(QString, url);
        QFETCH(QString, redirectTo);
        QFETCH(QString, refusal);
        QString why;
        const QUrl parsed = ListUrl::Parse(url, &why);
        if (!redirectTo.isEmpty())
            why = ListUrl::RedirectRefusal(parsed, QUrl(redirectTo));
        QVERIFY2(refusal.isEmpty() ? why.isEmpty() : why.contains(refusal), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestListFetcher)
#include "tst_listfetcher.moc"
