#pragma once
// The nickname screen of a new player (state STATE_CREATE_PLAYER): the logo,
// the prompt, a one-line input, the dice that draws a random name, the button
// "创建账号" and an error line under the input. The confirm checks the name
// (not empty, at most 6 UTF-16 units, no forbidden word in it) and creates the
// player with "/User/createPlayer"; its success leads to the starter-hero
// choice. Offline the name is kept and the choice follows at once. Built anew
// on every entry: its hide takes it out of the screen manager's cache and
// disposes it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/AppPanel.h"

namespace engine {
class TextInput;
}

namespace varnholt {

class GameBtn;
class GameLab;
class LabBtn;

class CreatePlayerPanel : public AppPanel {
public:
    static constexpr int MAX_NAME_LENGTH = 6;
    static inline const std::string PROMPT = "神一样的主公，请问你的尊姓大名：";
    static inline const std::string LABEL_CONFIRM = "创建账号";
    static inline const std::string ERROR_EMPTY = "请填写昵称";
    static inline const std::string ERROR_TOO_LONG = "名字最多6个字哦，精简一点吧！";
    static inline const std::string ERROR_FORBIDDEN = "名字包含敏感字请换个吧！";
    static inline const std::string ERROR_TAKEN = "主公，该名字已被使用，换一个吧。";

    explicit CreatePlayerPanel(const std::string& name = "");

    // A home town, a family name and a given name of the random-name row.
    [[nodiscard]] static std::string randomName();
    // The first forbidden word inside the text, or "" when none is.
    [[nodiscard]] static std::string forbiddenWordIn(const std::string& text);

    // The dice and the confirm, as their taps run them.
    void onDice();
    void onConfirm();

    [[nodiscard]] const std::shared_ptr<engine::TextInput>& input() const { return _input; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& diceBtn() const { return _diceBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& errorLab() const { return _errorLab; }
    [[nodiscard]] std::string errorText() const;

    void hide() override;
    void dispose() override;

private:
    void build();
    void onTextChange();
    void setError(const std::string& text);
    void onCreated(const std::string& name, const nlohmann::json& reply);
    void enableConfirm(bool enabled);

    std::shared_ptr<engine::TextInput> _input;
    std::shared_ptr<GameBtn> _diceBtn;
    std::shared_ptr<LabBtn> _confirmBtn;
    std::shared_ptr<GameLab> _errorLab;
    bool _disposed = false;
};

}  // namespace varnholt
