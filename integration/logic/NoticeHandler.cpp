#include "integration/logic/NoticeHandler.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace Network::Logic {

Engine::Result<void> NoticeHandler::AddNoticeLineUpdater(
    std::shared_ptr<NoticeLineUpdater> updater) {
    return Add("Line", std::move(updater));
}

Engine::Result<void> NoticeHandler::AddNoticePopupUpdater(
    std::shared_ptr<NoticePopupUpdater> updater) {
    return Add("Popup", std::move(updater));
}

Engine::Result<void> NoticeHandler::Add(std::string code,
                                        std::shared_ptr<IUpdater<Notice>> updater) {
    if (!updater)
        return Engine::Error{"[ NoticeHandler ] No updater given for " + code};
    if (_noticeUpdaters.contains(code))
        return Engine::Error{"[ NoticeHandler ] " + code + " already has an updater"};
    _noticeUpdaters.emplace(std::move(code), std::move(updater));
    return Engine::Ok();
}

Engine::Result<void> NoticeHandler::Update(const Notice& notice) {
    return Engine::MainThreadQueue::Main().Post([notice] { Instance().Apply(notice); });
}

void NoticeHandler::Apply(const Notice& notice) {
    Engine::Log::Info("notice.NoticeType " + notice.NoticeCode);
    auto found = _noticeUpdaters.find(notice.NoticeCode);
    if (found == _noticeUpdaters.end()) {
        Engine::Log::Error("정의되지 않은 이벤트 " + notice.NoticeCode);
        return;
    }
    found->second->Update(notice);
}

}  // namespace Network::Logic
