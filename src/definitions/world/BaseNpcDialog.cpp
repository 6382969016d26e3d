/*
 * Funnels graph connection events into the one hook SetDialogByPort, with a target port when made
 * and null when removed, and hashes the node name into the data id.
 */
#include "definitions/world/BaseNpcDialog.h"

#include "base/utils/GenericUtils.h"

GraphNode* BaseNpcDialog::GetValue(const NodePort& port) { return port.node; }

void BaseNpcDialog::OnCreateConnection(const NodePort& from, const NodePort& to) { SetDialogByPort(from, &to); }

void BaseNpcDialog::OnRemoveConnection(const NodePort& port) { SetDialogByPort(port, nullptr); }

// Hashes anew on each call, the same way as MakeDataId, so an id made from a dialog's name matches
// that dialog.
int32_t BaseNpcDialog::DataId() const { return Varkendel::GenericUtils::GenerateHashId(std::string_view(Id())); }

int32_t BaseNpcDialog::MakeDataId(std::string_view id) { return Varkendel::GenericUtils::GenerateHashId(id); }
