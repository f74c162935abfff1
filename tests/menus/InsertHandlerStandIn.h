#pragma once
// A stand-in for the insert commands' handler while it lives: the program installs the real one
// once per process, so a test that replaced it for good would leave every test after it in the
// same program with no insert commands. The one it replaced is put back when it goes.
#include "menus/CommandDispatch.h"

#include <functional>
#include <utility>

class InsertHandlerStandIn {
  public:
    using Handler = std::function<bool(const InsertRow &)>;
    explicit InsertHandlerStandIn(Handler standIn = {})
        : replaced_(CommandDispatch::setInsertHandler(std::move(standIn))) {}
    ~InsertHandlerStandIn() { CommandDispatch::setInsertHandler(std::move(replaced_)); }
    InsertHandlerStandIn(const InsertHandlerStandIn &) = delete;
    InsertHandlerStandIn &operator=(const InsertHandlerStandIn &) = delete;

  private:
    Handler replaced_;
};
