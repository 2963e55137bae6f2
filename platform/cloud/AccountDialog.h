#pragma once

#include "engine/Engine.h"
#include "platform/cloud/CloudProtocol.h"

namespace fh {

class Button;
class InputField;
class Label;

/// Asks for the name and the password of a Farvanhold account, until they are accepted or the player gives up.
class AccountDialog : public Component {
public:
    static void Describe(Type<AccountDialog>& type);

    /// The token of the player's account; the dialog shows only when the device remembers none. Fails with
    /// `CloudError`, also when the player cancels.
    static Task<std::string> ObtainToken(std::string clientId);

    Task<> Submit();
    void Cancel();

    void Start() override;
    void OnDestroy() override { _token.SetResult(""); }

private:
    void ShowMessage(std::string key, bool busy);
    void Close(std::string token);

    Ref<InputField> _name;
    Ref<InputField> _password;
    Ref<Button> _submit;
    Ref<Label> _message;
    std::string _clientId;
    TaskSource<std::string> _token;
};

} // namespace fh
