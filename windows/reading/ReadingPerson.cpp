// SPDX-License-Identifier: MIT
// own
#include "ReadingPerson.h"
#include "EngineText.h"
#include "ReadingRequest.h"
#include "SavedPeople.h"

// Turns the birth date text into a request for magi::bornReading and repackages the result; the
// overload below ends here too.
BornEngine bornEngine(const ReadingPerson& person, std::optional<int> cuspChoice,
                      const TMagi::CuspQuestion& ask)
{
    const std::optional<platform::Date> birth = platform::TryStrToDate(person.birthday);
    if (!birth)
        throw platform::EConvertError::invalidDate(person.birthday);
    magi::ReadingRequest request;
    request.birth = *birth;
    request.cusp = {cuspChoice, {}, person.planet, ask};
    magi::BornReading born = magi::bornReading(request);
    // The engine is moved out, so born.magi must not be read after this; born.signs still may be.
    BornEngine engine{std::move(born.magi), {}, born.cuspChoice};
    // Without a cusp the list stays empty.
    if (born.signs)
        engine.signs = {fromView(born.signs->first), fromView(born.signs->second)};
    return engine;
}

BornEngine bornEngine(const ReadingPerson& person, SavedPeople* people)
{
    // Passing no choice leaves the person's planet in the request beside this question.
    return bornEngine(person, std::nullopt,
                      people ? people->questionFor(person.name, person.birthday)
                             : TMagi::CuspQuestion());
}
