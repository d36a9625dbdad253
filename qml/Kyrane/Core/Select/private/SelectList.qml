import Kyrane.Core.Select

// The list under the box, made the first time it opens; put together natively.
SelectListPart {
    support: SelectSupport
}
