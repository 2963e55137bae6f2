/*
 * Sets up what a test cloud needs outside the engine: a throwaway PostgreSQL database and a
 * self-signed certificate. The database's constructor and destructor each open a brief connection
 * to the cluster's own "postgres" database, to create and to drop it. Both find the cluster
 * through an environment variable.
 */
#include "tests/support/TestCloud.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <pqxx/pqxx>

#include <unistd.h>

namespace fh {

std::string TestPostgres::Cluster() {
    const char* folder = std::getenv("FARVANHOLD_TEST_POSTGRES");
    if (!folder)
        throw std::runtime_error("FARVANHOLD_TEST_POSTGRES is not set: run the tests on PostgreSQL through ctest");
    return fmt::format("host={} user=farvanhold", folder);
}

TestPostgres::TestPostgres() {
    static int count = 0;
    // The process id separates test programs running at once, the counter databases within one:
    // process 4120 makes test_4120_1, then test_4120_2.
    _name = fmt::format("test_{}_{}", getpid(), ++count);
    pqxx::connection cluster(Cluster() + " dbname=postgres");
    // PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside a transaction block.
    pqxx::nontransaction(cluster).exec("CREATE DATABASE " + _name);
    _connection = fmt::format("{} dbname={}", Cluster(), _name);
}

TestPostgres::~TestPostgres() {
    // An exception leaving a destructor would end the whole test program, so it becomes a test
    // failure.
    try {
        pqxx::connection cluster(Cluster() + " dbname=postgres");
        // FORCE ends sessions still open on the database, which would otherwise block the drop.
        pqxx::nontransaction(cluster).exec(fmt::format("DROP DATABASE {} WITH (FORCE)", _name));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The test's database was not dropped: " << error.what();
    }
}

void WriteCertificate(const std::filesystem::path& file) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> name(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Issuer and subject are the same, as a self-signed certificate requires.
    X509_set_issuer_name(certificate.get(), subject);
    X509_add_ext(certificate.get(), name.get(), -1);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(out.get(), certificate.get());
    PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

} // namespace fh
