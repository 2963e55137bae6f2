/*
 * Gets an account token, from the client's memory if it has one and otherwise by asking the
 * player. ObtainToken opens the dialog and waits on its `_token`; Submit and Cancel both end in
 * Close, which sets that result and lets the wait finish.
 */
#include "platform/cloud/AccountDialog.h"

#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "platform/cloud/CloudClient.h"
#include "platform/device/SystemDialog.h"
#include "platform/net/Reply.h"

namespace fh {

namespace {

const RegisterType<AccountDialog, Component> kAccountDialog("AccountDialog");

} // namespace

void AccountDialog::Describe(Type<AccountDialog>& type) {
    type.Field("_name", &AccountDialog::_name);
    type.Field("_password", &AccountDialog::_password);
    type.Field("_submit", &AccountDialog::_submit);
    type.Field("_message", &AccountDialog::_message);
    type.Method("Submit", &AccountDialog::Submit);
    type.Method("Cancel", &AccountDialog::Cancel);
}

Task<std::string> AccountDialog::ObtainToken(std::string clientId) {
    std::string token = co_await Platform::Get<CloudClient>().RecallAccountToken();
    if (token.empty()) {
        const Ref<AccountDialog> dialog = OpenSystemDialog<AccountDialog>();
        dialog->_clientId = clientId;
        token = co_await dialog->_token.GetTask();
    }
    // A caller gets either a non-empty token or a CloudError, so it needn't check for an empty
    // one.
    if (token.empty())
        throw CloudError(Status::kNoAnswer, "The player cancelled");
    co_return token;
}

void AccountDialog::Start() {
    _name->onSubmit.Add(this, [this] { _password->Focus(); });
    _password->onSubmit.Add(this, [this] { _submit->Click(); });
    _name->Focus();
}

Task<> AccountDialog::Submit() {
    // The name loses the spaces around it, while the password is passed on as typed.
    const CloudProtocol::Credentials credentials{std::string(Text::Trim(_name->GetText())), _password->GetText(),
                                                 _clientId};
    if (!credentials.AreWellFormed()) {
        ShowMessage("account.incomplete", false);
        co_return;
    }
    // Disables the submit button while the request is under way; both messages in the catch below
    // enable it again.
    ShowMessage("account.connecting", true);
    try {
        Close(co_await Platform::Get<CloudClient>().RequestAccountToken(credentials));
    } catch (const CloudError& error) {
        // Only kUnauthorized blames the password; every other status reads as unreachable. The
        // dialog stays open with its `_token` unset, so the player can try again.
        ShowMessage(error.status == Status::kUnauthorized ? "account.wrong_password" : "account.unreachable", false);
    }
}

void AccountDialog::Cancel() {
    Close("");
}

void AccountDialog::ShowMessage(std::string key, bool busy) {
    _message->SetKey(std::move(key));
    _submit->SetInteractable(!busy);
}

void AccountDialog::Close(std::string token) {
    Destroy(&GetObject());
    _token.SetResult(std::move(token));
}

} // namespace fh
