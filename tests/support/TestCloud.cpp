#include "tests/support/TestCloud.h"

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
    _name = fmt::format("test_{}_{}", getpid(), ++count);
    pqxx::connection cluster(Cluster() + " dbname=postgres");
    pqxx::nontransaction(cluster).exec("CREATE DATABASE " + _name);
    _connection = fmt::format("{} dbname={}", Cluster(), _name);
}

TestPostgres::~TestPostgres() {
    try {
        pqxx::connection cluster(Cluster() + " dbname=postgres");
        pqxx::nontransaction(cluster).exec(fmt::format("DROP DATABASE {} WITH (FORCE)", _name));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The test's database was not dropped: " << error.what();
    }
}

} // namespace fh
