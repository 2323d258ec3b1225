#include "calc/design_record.h"

namespace kestravo::calc {

Result<Record> recordFrom(const DesignFields& fields, const EstimateRequest& request) {
    if (isFerritePartName(fields.part)) {
        auto ferrite = ferriteRecordFrom(fields, request);
        if (!ferrite) return Result<Record>::refused(ferrite.refusal);
        return accepted(Record(std::move(*ferrite)));
    }
    const auto design = designFrom(fields);
    if (!design) return Result<Record>::refused(design.refusal);
    return accepted(Record(IronPowderRecord{*design, estimatesFor(*design, *turnsFrom(fields.turns), request)}));
}

}  // namespace kestravo::calc
